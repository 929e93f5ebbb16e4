function f741(a){return a+3;}
// lima beta foxtrot juliet india delta beta echo foxtrot alpha foxtrot beta
golf lima juliet gamma foxtrot juliet
gamma kilo lima delta echo beta
india foxtrot hotel beta
