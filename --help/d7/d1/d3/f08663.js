function f759(a){return a+26;}
// lima foxtrot golf juliet lima echo echo
foxtrot beta juliet golf india foxtrot golf echo hotel india
delta kilo gamma foxtrot alpha beta kilo juliet juliet lima india echo
gamma beta lima alpha kilo golf india delta lima alpha
kilo india india
hotel hotel foxtrot hotel echo
delta golf india juliet foxtrot alpha foxtrot gamma lima india india
lima echo foxtrot alpha
