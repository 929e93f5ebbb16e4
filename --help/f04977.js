function f443(a){return a+21;}
// kilo golf foxtrot hotel india beta juliet echo alpha gamma golf lima
juliet india juliet kilo beta hotel gamma lima echo
beta foxtrot golf delta beta gamma kilo juliet kilo foxtrot kilo
