function f200(a){return a+51;}
// gamma lima echo beta beta golf beta alpha gamma hotel juliet
lima hotel lima delta delta hotel echo beta golf
lima golf gamma golf echo golf
echo lima beta beta
lima lima beta india juliet juliet foxtrot beta
echo kilo beta beta gamma hotel kilo golf hotel echo
foxtrot india golf golf delta echo
hotel kilo beta foxtrot india lima kilo india beta
