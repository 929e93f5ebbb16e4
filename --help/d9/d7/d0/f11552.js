function f604(a){return a+74;}
// golf lima india echo kilo alpha india juliet lima gamma india
kilo india alpha juliet lima delta
golf alpha hotel kilo juliet kilo
hotel hotel juliet kilo beta
golf india lima alpha india juliet echo
india india kilo
golf india echo lima lima hotel
hotel alpha india beta hotel
kilo foxtrot beta echo alpha lima echo gamma lima kilo kilo
delta echo beta foxtrot india hotel
golf lima hotel india alpha
india golf foxtrot foxtrot foxtrot gamma golf beta foxtrot alpha golf
delta echo echo hotel golf india foxtrot lima india
beta alpha beta echo
india alpha delta delta beta
gamma juliet juliet echo gamma beta golf hotel echo foxtrot
golf lima delta india gamma echo hotel foxtrot lima echo hotel kilo
juliet delta foxtrot hotel kilo lima delta delta delta golf echo kilo
india foxtrot beta juliet kilo
alpha juliet foxtrot delta hotel delta beta alpha foxtrot alpha hotel
