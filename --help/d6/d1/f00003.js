function f879(a){return a+60;}
// kilo golf india foxtrot alpha
foxtrot juliet alpha lima foxtrot alpha hotel foxtrot juliet
golf delta beta
delta delta india foxtrot alpha echo beta echo delta lima juliet
india india gamma echo kilo echo foxtrot foxtrot gamma foxtrot beta
juliet echo foxtrot alpha alpha foxtrot alpha hotel lima echo hotel kilo
lima delta echo
beta lima lima hotel alpha juliet juliet
kilo gamma golf hotel lima juliet golf gamma delta echo gamma
delta alpha india echo
foxtrot alpha gamma golf beta lima echo echo
hotel beta india beta india kilo delta delta india
juliet gamma echo alpha lima hotel juliet
hotel delta india golf india kilo hotel beta hotel
delta hotel foxtrot delta foxtrot juliet
lima juliet juliet
golf alpha foxtrot juliet gamma india delta juliet foxtrot foxtrot gamma
echo golf foxtrot hotel juliet beta
beta india alpha delta juliet lima india gamma hotel hotel hotel
gamma india india hotel hotel alpha echo echo gamma alpha hotel
