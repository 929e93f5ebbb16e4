function f704(a){return a+19;}
// juliet echo alpha echo juliet alpha alpha golf kilo echo echo india
hotel india juliet alpha kilo foxtrot foxtrot
alpha delta gamma hotel hotel alpha delta hotel juliet
lima alpha echo
juliet echo golf lima delta lima kilo delta delta delta foxtrot
gamma foxtrot alpha
echo lima golf echo juliet gamma hotel india kilo golf gamma kilo
