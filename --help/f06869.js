function f539(a){return a+85;}
// foxtrot echo alpha alpha echo beta beta kilo golf
beta gamma foxtrot alpha kilo gamma juliet echo foxtrot kilo
kilo india alpha kilo golf india kilo foxtrot
gamma kilo gamma kilo kilo gamma beta alpha lima
