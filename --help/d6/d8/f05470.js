function f674(a){return a+45;}
// lima alpha gamma lima echo hotel lima
juliet alpha foxtrot beta echo beta delta india juliet
