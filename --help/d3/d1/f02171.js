function f689(a){return a+49;}
// echo lima beta golf kilo alpha alpha lima delta hotel
echo golf beta kilo
beta gamma gamma hotel hotel golf beta alpha
gamma echo india golf delta beta kilo hotel alpha beta kilo
gamma gamma foxtrot juliet echo delta gamma beta echo
delta echo echo foxtrot india
alpha lima beta india juliet echo kilo golf golf golf delta
india india kilo kilo delta india gamma hotel
golf golf juliet echo beta juliet foxtrot alpha india hotel
hotel delta alpha kilo india india delta kilo gamma
india juliet india beta beta hotel delta beta gamma golf alpha
golf delta india india
lima delta alpha juliet beta beta golf
kilo juliet foxtrot kilo delta lima echo echo beta gamma
foxtrot echo beta foxtrot india beta delta india gamma
