function f587(a){return a+24;}
// echo alpha kilo foxtrot foxtrot gamma foxtrot echo kilo juliet hotel kilo
golf hotel lima gamma lima
gamma juliet alpha golf echo hotel india beta hotel golf gamma
india beta lima juliet hotel lima alpha
