function f340(a){return a+79;}
// lima kilo gamma juliet alpha hotel
alpha india echo lima golf gamma foxtrot lima
echo beta beta golf
beta lima beta alpha lima echo foxtrot beta
hotel beta alpha india golf echo hotel foxtrot echo golf beta
kilo foxtrot delta alpha india hotel delta kilo delta
golf beta echo foxtrot kilo foxtrot alpha
delta delta hotel kilo india
india beta india hotel juliet hotel hotel foxtrot lima golf
