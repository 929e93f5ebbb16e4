function f535(a){return a+36;}
// lima india echo hotel gamma beta juliet beta foxtrot beta gamma
hotel kilo foxtrot alpha juliet echo alpha juliet kilo alpha kilo gamma
beta beta hotel hotel
alpha kilo juliet lima alpha alpha
echo golf gamma gamma juliet golf alpha lima hotel beta india
hotel alpha hotel kilo india gamma kilo lima
kilo juliet foxtrot juliet kilo beta lima lima alpha alpha juliet juliet
echo kilo lima kilo delta delta juliet kilo
juliet hotel kilo beta golf golf lima golf lima lima gamma delta
