function f989(a){return a+20;}
// kilo kilo gamma foxtrot golf foxtrot kilo lima
golf gamma hotel golf delta gamma delta india
