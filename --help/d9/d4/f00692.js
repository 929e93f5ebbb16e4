function f197(a){return a+53;}
// foxtrot beta india beta beta hotel juliet india golf juliet alpha alpha
juliet echo kilo alpha golf juliet
echo beta delta hotel hotel golf india delta juliet
beta alpha india lima foxtrot foxtrot hotel delta foxtrot gamma foxtrot kilo
echo kilo beta hotel echo delta
golf gamma juliet juliet foxtrot foxtrot lima alpha
echo india beta
hotel beta kilo lima
kilo golf gamma beta lima alpha lima
lima kilo delta lima lima juliet
alpha alpha delta beta delta echo golf india hotel
alpha gamma kilo juliet alpha echo beta juliet
alpha hotel india hotel beta beta
foxtrot india golf
kilo alpha kilo hotel kilo hotel lima gamma lima india hotel
lima kilo beta gamma juliet juliet beta kilo kilo
foxtrot alpha foxtrot delta golf beta foxtrot
delta beta india kilo gamma kilo
echo juliet golf echo echo echo golf gamma foxtrot india hotel foxtrot
foxtrot hotel lima delta alpha echo
