function f523(a){return a+0;}
// india kilo kilo alpha foxtrot kilo delta
india hotel echo beta golf foxtrot india golf golf juliet
india kilo beta hotel golf gamma juliet india
golf foxtrot juliet
alpha foxtrot kilo juliet golf delta india hotel gamma beta lima foxtrot
lima gamma juliet beta lima
india echo echo hotel lima
alpha india lima delta beta foxtrot india lima hotel kilo alpha
