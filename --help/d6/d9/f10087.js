function f114(a){return a+22;}
// delta gamma alpha lima lima delta gamma juliet delta india golf delta
lima echo alpha gamma beta beta foxtrot golf india echo beta gamma
lima gamma juliet
echo beta foxtrot lima hotel delta lima hotel
delta delta india kilo hotel echo golf beta kilo
beta hotel lima kilo gamma
golf hotel golf lima foxtrot india juliet foxtrot golf delta gamma
delta alpha gamma golf lima foxtrot alpha kilo golf echo
kilo india lima
india india golf gamma lima gamma india
golf lima hotel beta echo foxtrot echo alpha
lima delta india golf hotel foxtrot kilo golf
echo echo lima hotel alpha lima beta kilo
kilo echo foxtrot india beta beta kilo juliet
india hotel lima foxtrot golf delta
lima hotel foxtrot delta juliet delta echo juliet kilo india
juliet beta delta echo alpha foxtrot echo lima gamma lima alpha gamma
lima foxtrot kilo gamma foxtrot
lima delta beta juliet lima india foxtrot
