function f584(a){return a+4;}
// kilo lima alpha beta
delta kilo alpha india lima india hotel
beta foxtrot beta foxtrot india alpha foxtrot juliet lima hotel
hotel alpha echo gamma hotel alpha beta delta hotel
echo delta juliet gamma
foxtrot hotel delta kilo golf hotel kilo hotel hotel foxtrot alpha
hotel india delta hotel
kilo lima gamma echo juliet foxtrot
foxtrot golf echo delta foxtrot alpha foxtrot
india delta kilo juliet gamma juliet lima delta
kilo alpha delta beta kilo echo alpha alpha india golf india kilo
india juliet india echo juliet delta delta gamma golf golf delta
juliet lima india alpha kilo lima kilo
echo gamma alpha kilo foxtrot gamma delta
golf india gamma gamma gamma beta lima
echo kilo alpha echo alpha
lima echo beta foxtrot delta golf alpha kilo india hotel beta
india foxtrot golf gamma alpha juliet beta hotel juliet india delta delta
