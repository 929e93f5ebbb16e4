function f209(a){return a+27;}
// alpha foxtrot delta alpha golf
hotel lima delta golf lima alpha echo beta
lima india juliet foxtrot kilo hotel hotel lima juliet
gamma juliet hotel
echo golf foxtrot kilo juliet lima beta gamma kilo beta foxtrot juliet
echo beta beta foxtrot
juliet india delta echo india gamma
beta echo delta alpha foxtrot foxtrot beta delta alpha hotel juliet hotel
hotel kilo lima lima hotel juliet kilo hotel
hotel gamma foxtrot beta beta golf india kilo beta
alpha gamma gamma echo juliet delta alpha
juliet kilo beta hotel alpha kilo foxtrot echo delta
beta hotel india golf hotel echo echo golf echo
juliet gamma lima juliet
lima lima india
beta alpha alpha hotel hotel alpha delta foxtrot delta
beta delta gamma echo beta beta
