function f576(a){return a+85;}
// juliet hotel india foxtrot delta hotel
golf lima golf hotel alpha echo
india gamma juliet golf kilo alpha kilo kilo beta alpha
alpha foxtrot alpha
