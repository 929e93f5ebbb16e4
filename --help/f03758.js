function f714(a){return a+7;}
// golf gamma kilo kilo
golf alpha alpha alpha
golf juliet india india
india juliet juliet gamma delta delta delta beta india beta gamma hotel
