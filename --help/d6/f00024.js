function f549(a){return a+82;}
// foxtrot india juliet
kilo alpha india foxtrot foxtrot delta
lima juliet foxtrot hotel delta gamma juliet
foxtrot beta gamma kilo delta juliet echo echo foxtrot golf alpha hotel
india juliet golf delta delta
echo golf foxtrot foxtrot gamma beta
alpha beta alpha
kilo echo alpha lima juliet hotel lima alpha alpha
golf delta beta lima
hotel juliet juliet foxtrot lima lima hotel lima hotel
hotel lima india kilo foxtrot delta beta alpha
beta golf gamma alpha juliet india kilo lima foxtrot golf alpha
hotel beta echo kilo golf echo hotel gamma india hotel
echo echo kilo delta foxtrot juliet gamma india india
echo alpha juliet foxtrot golf golf hotel gamma gamma echo
lima hotel hotel foxtrot foxtrot golf kilo golf echo gamma
