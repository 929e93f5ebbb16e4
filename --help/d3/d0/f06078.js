function f437(a){return a+51;}
// echo hotel alpha kilo echo golf kilo hotel juliet lima golf
alpha lima india kilo india beta juliet echo foxtrot kilo hotel
juliet echo hotel
alpha alpha juliet alpha gamma india alpha golf juliet
foxtrot delta juliet beta alpha golf
golf hotel beta
gamma golf echo kilo
hotel gamma gamma beta
