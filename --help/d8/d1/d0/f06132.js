function f661(a){return a+86;}
// alpha golf alpha beta golf india foxtrot hotel juliet
kilo india foxtrot kilo alpha kilo delta
golf juliet beta gamma hotel golf kilo foxtrot golf india delta
alpha alpha hotel
hotel foxtrot beta juliet foxtrot india beta hotel juliet kilo golf hotel
kilo hotel india delta beta juliet foxtrot juliet gamma lima
lima gamma kilo
lima alpha lima hotel gamma
juliet beta lima echo golf juliet india kilo delta
beta foxtrot kilo delta
lima golf alpha foxtrot foxtrot delta foxtrot beta foxtrot
echo india alpha
hotel juliet hotel lima juliet delta foxtrot juliet foxtrot india echo delta
