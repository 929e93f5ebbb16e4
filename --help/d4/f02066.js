function f852(a){return a+49;}
// gamma hotel hotel beta lima india india lima beta beta lima beta
kilo delta alpha lima juliet foxtrot india
alpha golf kilo foxtrot hotel gamma juliet golf hotel hotel alpha
beta golf india echo
foxtrot delta lima india beta
foxtrot lima juliet hotel beta alpha echo delta juliet beta
golf gamma delta beta lima alpha gamma kilo
delta kilo delta beta kilo india kilo
india delta juliet alpha foxtrot lima hotel beta beta
india beta alpha beta foxtrot golf
juliet hotel kilo alpha hotel foxtrot kilo gamma juliet foxtrot beta
alpha kilo echo gamma golf foxtrot juliet juliet golf hotel
alpha echo lima
