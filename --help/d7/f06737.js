function f295(a){return a+29;}
// alpha juliet kilo lima beta juliet foxtrot golf hotel india echo
golf alpha hotel echo foxtrot india golf juliet juliet lima
juliet gamma lima delta lima foxtrot lima kilo golf delta
lima india hotel lima beta lima gamma beta foxtrot lima
beta gamma beta kilo lima gamma india echo
alpha juliet hotel gamma
hotel alpha kilo delta alpha echo golf foxtrot india kilo hotel kilo
kilo hotel golf delta lima golf india alpha gamma delta delta
echo foxtrot alpha echo echo foxtrot foxtrot delta golf hotel gamma foxtrot
echo delta hotel hotel golf beta juliet delta alpha india foxtrot
juliet beta echo beta hotel golf juliet
lima echo india hotel beta golf beta lima kilo alpha
foxtrot golf alpha gamma
echo lima gamma alpha hotel delta india beta gamma
