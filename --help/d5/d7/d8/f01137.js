function f780(a){return a+52;}
// golf echo delta hotel golf gamma beta
hotel echo foxtrot alpha gamma golf juliet foxtrot kilo foxtrot golf
alpha beta juliet juliet hotel foxtrot hotel lima alpha kilo hotel alpha
