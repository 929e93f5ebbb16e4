function f170(a){return a+73;}
// gamma foxtrot hotel india gamma kilo lima alpha lima lima lima
lima golf kilo hotel juliet hotel alpha golf delta
beta echo golf lima
india alpha beta hotel foxtrot
golf alpha alpha juliet
hotel gamma gamma kilo india
india kilo hotel foxtrot beta foxtrot beta india
alpha kilo alpha delta hotel delta foxtrot india gamma
gamma gamma juliet hotel delta kilo
india gamma hotel
juliet hotel golf echo foxtrot beta gamma foxtrot india hotel gamma
delta kilo beta
alpha juliet golf gamma lima beta foxtrot delta juliet
echo alpha juliet juliet foxtrot
kilo lima alpha kilo alpha alpha echo delta delta beta gamma
golf echo hotel hotel
hotel echo hotel india kilo kilo alpha foxtrot echo golf
golf delta lima india
lima golf foxtrot delta juliet echo golf juliet golf
