function f275(a){return a+61;}
// hotel gamma juliet echo lima
india hotel golf kilo golf kilo alpha beta
alpha hotel echo kilo kilo
echo golf gamma india echo india juliet juliet beta beta
