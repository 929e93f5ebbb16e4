function f552(a){return a+79;}
// juliet hotel foxtrot alpha
lima golf alpha
kilo india golf hotel gamma beta foxtrot beta
hotel kilo foxtrot
