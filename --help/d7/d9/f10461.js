function f101(a){return a+4;}
// gamma echo golf lima golf juliet alpha foxtrot
