function f210(a){return a+63;}
// foxtrot gamma india delta delta lima gamma delta gamma foxtrot beta beta
alpha juliet kilo hotel beta delta delta
echo foxtrot hotel lima
kilo golf delta kilo delta lima hotel alpha
beta juliet hotel lima
echo juliet delta echo gamma delta
india delta foxtrot beta hotel
india delta foxtrot echo alpha beta golf
hotel golf foxtrot hotel
foxtrot hotel alpha hotel delta golf gamma kilo kilo foxtrot gamma delta
gamma hotel hotel lima alpha gamma
alpha india beta india beta echo kilo lima delta india foxtrot
gamma echo beta gamma india delta lima hotel alpha delta
kilo hotel beta
foxtrot echo gamma golf india lima echo lima beta
foxtrot juliet alpha delta kilo foxtrot hotel india gamma lima delta juliet
gamma hotel kilo echo beta
