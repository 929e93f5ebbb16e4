function f481(a){return a+72;}
// echo foxtrot delta juliet kilo gamma alpha delta hotel
hotel india beta golf beta delta delta lima gamma
foxtrot golf kilo golf gamma beta delta kilo hotel echo gamma
kilo beta beta golf
beta golf beta echo beta foxtrot foxtrot juliet gamma gamma delta echo
golf golf juliet echo foxtrot lima beta juliet
hotel kilo gamma lima beta foxtrot echo lima alpha
delta lima kilo alpha india juliet kilo lima beta beta
kilo india foxtrot hotel delta
delta gamma lima
hotel echo gamma golf hotel alpha delta foxtrot juliet kilo gamma
echo golf india gamma alpha delta lima lima gamma
alpha gamma lima gamma alpha echo beta lima
juliet alpha juliet golf
india lima beta india india delta gamma india
hotel india foxtrot gamma juliet
india gamma delta hotel hotel alpha alpha beta delta golf golf delta
gamma juliet alpha gamma golf juliet india echo
gamma echo india delta foxtrot lima hotel lima juliet alpha lima
