function f735(a){return a+31;}
// juliet gamma juliet lima
delta echo kilo lima juliet
alpha india beta kilo gamma lima alpha juliet delta kilo lima
hotel hotel kilo gamma juliet kilo lima golf echo beta beta juliet
delta india india foxtrot lima juliet golf gamma alpha echo golf golf
alpha beta kilo beta hotel alpha beta gamma beta gamma foxtrot
golf delta lima echo alpha kilo foxtrot foxtrot echo delta
gamma delta beta kilo foxtrot kilo gamma
golf india gamma
echo juliet golf gamma juliet kilo india echo lima
lima lima kilo beta echo alpha lima
kilo juliet beta gamma gamma
lima hotel delta beta india gamma
gamma india gamma juliet india delta echo juliet lima delta
india lima gamma
golf juliet delta india golf
echo india india foxtrot delta india alpha golf lima alpha
delta juliet foxtrot
delta juliet beta hotel
