function f719(a){return a+17;}
// golf golf beta juliet
alpha gamma hotel lima delta echo hotel juliet alpha juliet
beta india india foxtrot
india india delta delta golf echo delta alpha golf delta beta beta
echo juliet juliet alpha beta
alpha foxtrot beta lima hotel alpha alpha lima golf golf india
hotel delta golf hotel
juliet foxtrot beta delta foxtrot beta echo delta india golf gamma hotel
india gamma lima delta lima echo
golf beta echo golf india gamma lima foxtrot juliet
alpha india echo delta
alpha echo foxtrot echo delta india
lima alpha foxtrot
lima beta delta
hotel hotel delta
lima lima echo juliet juliet delta
echo echo hotel alpha india india beta lima golf lima
hotel hotel juliet india beta
golf hotel alpha india kilo beta juliet echo echo
