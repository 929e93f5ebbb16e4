function f27(a){return a+47;}
// foxtrot hotel kilo hotel hotel lima alpha juliet foxtrot golf golf india
kilo alpha hotel india alpha india alpha beta delta lima
india alpha gamma hotel golf juliet beta delta kilo delta juliet
lima delta kilo golf echo gamma hotel golf lima golf india delta
echo india golf kilo alpha foxtrot
golf golf hotel india echo echo beta golf india echo beta
alpha delta kilo india golf alpha beta
gamma alpha delta delta
delta beta beta alpha hotel delta lima kilo india
delta delta delta gamma india foxtrot
