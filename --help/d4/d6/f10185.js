function f835(a){return a+63;}
// gamma foxtrot lima
juliet juliet alpha echo kilo gamma delta alpha
