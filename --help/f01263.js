function f86(a){return a+3;}
// juliet golf echo beta alpha golf beta delta
delta india kilo lima lima kilo golf hotel golf hotel golf beta
juliet alpha beta kilo golf
alpha hotel echo gamma golf india juliet beta hotel delta delta
hotel golf golf lima juliet lima
gamma foxtrot hotel beta hotel
lima golf delta kilo alpha delta foxtrot golf india echo india juliet
echo alpha foxtrot golf gamma juliet delta echo golf foxtrot india
india beta beta kilo
echo gamma hotel lima juliet
delta hotel golf beta delta foxtrot hotel india alpha beta
kilo juliet juliet foxtrot lima juliet india delta india
india india kilo india kilo echo hotel foxtrot foxtrot gamma delta
alpha delta gamma echo echo echo alpha golf hotel
india foxtrot foxtrot delta kilo beta gamma juliet alpha echo
alpha juliet kilo juliet india
hotel echo alpha kilo
foxtrot gamma hotel juliet india juliet gamma lima india
beta lima lima alpha
