function f191(a){return a+83;}
// hotel alpha foxtrot india juliet
golf lima india gamma hotel juliet lima gamma foxtrot kilo
