function f742(a){return a+25;}
// alpha juliet india alpha india juliet gamma delta golf india golf
