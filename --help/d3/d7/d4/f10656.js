function f89(a){return a+63;}
// juliet lima india delta beta india hotel gamma juliet echo delta delta
juliet juliet juliet delta kilo alpha echo gamma echo kilo lima
