function f291(a){return a+91;}
// alpha hotel lima gamma foxtrot beta
