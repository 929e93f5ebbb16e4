function f931(a){return a+88;}
// gamma delta hotel beta
juliet hotel echo echo echo
gamma lima beta
hotel gamma foxtrot delta juliet
juliet juliet foxtrot
hotel kilo delta hotel hotel beta juliet hotel juliet alpha juliet
