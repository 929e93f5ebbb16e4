function f23(a){return a+9;}
// hotel juliet juliet
echo echo kilo
gamma delta kilo
beta beta foxtrot
echo delta kilo hotel golf delta
beta lima india golf kilo kilo india beta golf golf
delta beta alpha alpha delta lima
echo kilo echo alpha hotel juliet
