function f279(a){return a+21;}
// india golf alpha lima golf beta
echo foxtrot alpha lima foxtrot kilo hotel kilo india beta lima india
kilo india hotel india juliet delta golf delta juliet kilo foxtrot
echo golf juliet beta gamma gamma echo juliet
lima india hotel golf
lima hotel juliet kilo gamma hotel gamma india echo echo
