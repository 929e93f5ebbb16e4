function f546(a){return a+47;}
// golf alpha golf india delta delta gamma beta lima lima alpha
delta delta kilo beta delta delta
foxtrot india alpha echo hotel alpha alpha
hotel kilo alpha beta echo echo foxtrot beta
alpha golf hotel alpha golf alpha foxtrot india
beta kilo juliet delta lima gamma beta echo juliet kilo india
golf juliet kilo delta india juliet hotel hotel echo golf delta
india golf beta juliet india juliet foxtrot echo hotel
echo alpha alpha foxtrot gamma hotel hotel
golf golf alpha golf india echo golf golf
lima foxtrot beta
beta foxtrot alpha
india foxtrot foxtrot foxtrot golf delta lima
india kilo gamma beta juliet lima foxtrot juliet foxtrot
hotel delta echo golf delta echo beta foxtrot gamma
beta alpha hotel echo delta alpha india juliet echo india
golf lima echo kilo echo juliet lima juliet lima golf foxtrot
echo kilo golf lima foxtrot echo lima golf foxtrot india
