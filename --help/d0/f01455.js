function f645(a){return a+57;}
// alpha kilo echo kilo golf lima
lima delta golf lima hotel
golf hotel india echo delta lima
alpha lima kilo lima golf india
foxtrot alpha foxtrot alpha kilo foxtrot echo golf alpha juliet hotel
lima echo india delta echo hotel delta
hotel foxtrot lima golf delta india alpha
echo lima kilo juliet gamma kilo india beta india echo
kilo lima lima delta
delta foxtrot lima
india beta juliet gamma beta beta gamma india
delta hotel beta
kilo delta beta beta
hotel hotel lima kilo golf golf
india juliet golf lima kilo echo india delta beta lima hotel lima
alpha golf gamma foxtrot lima
alpha alpha gamma golf delta gamma echo beta gamma
golf golf gamma echo delta echo golf echo india lima foxtrot
foxtrot gamma hotel delta
beta kilo foxtrot golf golf
