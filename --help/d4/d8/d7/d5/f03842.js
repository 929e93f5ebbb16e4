function f657(a){return a+42;}
// gamma foxtrot foxtrot foxtrot golf foxtrot gamma hotel lima
juliet juliet hotel golf hotel beta golf
delta lima gamma
