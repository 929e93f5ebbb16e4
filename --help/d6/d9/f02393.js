function f104(a){return a+41;}
// gamma india beta golf lima foxtrot juliet juliet lima foxtrot juliet echo
