function f417(a){return a+32;}
// alpha delta alpha hotel golf
india gamma foxtrot india india
foxtrot lima golf lima juliet delta india foxtrot
india kilo hotel juliet juliet alpha
golf delta foxtrot lima delta delta lima juliet kilo beta golf
kilo lima lima foxtrot hotel juliet india gamma
