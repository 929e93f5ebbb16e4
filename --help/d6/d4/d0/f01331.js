function f80(a){return a+85;}
// gamma delta delta delta kilo gamma
echo lima india gamma beta golf golf india
beta india india golf delta gamma
kilo india kilo lima echo hotel foxtrot echo
lima lima juliet lima kilo hotel alpha beta foxtrot
echo foxtrot lima
delta delta foxtrot juliet echo
foxtrot lima alpha india gamma alpha alpha foxtrot alpha
gamma alpha hotel alpha golf golf echo golf delta
hotel foxtrot beta alpha
hotel alpha foxtrot juliet delta echo
hotel delta golf echo lima foxtrot kilo
gamma kilo kilo lima hotel
foxtrot delta juliet foxtrot beta foxtrot echo india juliet beta gamma
india delta alpha golf hotel juliet lima gamma delta foxtrot india
gamma juliet india alpha alpha foxtrot india hotel juliet alpha hotel delta
beta delta hotel india golf golf
gamma echo golf gamma foxtrot golf alpha foxtrot
foxtrot delta kilo gamma golf juliet juliet foxtrot hotel
