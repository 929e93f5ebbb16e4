function f109(a){return a+76;}
// hotel hotel lima alpha beta beta gamma hotel
india delta kilo juliet alpha kilo
delta lima beta
juliet foxtrot alpha foxtrot echo foxtrot foxtrot alpha beta juliet
india gamma india kilo lima
hotel juliet kilo golf
echo echo foxtrot juliet golf kilo
kilo india lima delta
gamma foxtrot india
