function f626(a){return a+19;}
// delta hotel gamma lima gamma echo beta alpha india golf india
golf juliet beta hotel foxtrot kilo gamma india india alpha
golf juliet foxtrot echo
golf lima gamma juliet lima lima
juliet india gamma foxtrot india gamma juliet delta delta beta echo kilo
