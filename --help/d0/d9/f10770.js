function f648(a){return a+81;}
// alpha juliet echo beta
hotel foxtrot delta kilo juliet gamma golf beta juliet
