function f858(a){return a+0;}
// gamma beta lima juliet beta lima
golf echo echo gamma foxtrot
golf golf foxtrot foxtrot golf echo foxtrot kilo hotel
beta kilo lima alpha juliet foxtrot gamma golf echo kilo kilo delta
kilo india juliet lima india hotel alpha beta beta foxtrot echo
lima golf lima alpha foxtrot delta lima
echo golf gamma india golf juliet gamma golf gamma hotel kilo beta
