<?php
$x = 'juliet india lima india foxtrot';
$x .= 'echo india india golf india lima delta india hotel echo';
$x .= 'alpha foxtrot beta lima foxtrot beta golf lima foxtrot beta echo';
$x .= 'juliet alpha india kilo echo foxtrot golf golf delta foxtrot delta';
$x .= 'delta juliet golf gamma lima juliet echo echo';
$x .= 'alpha delta echo echo alpha delta india beta gamma';
$x .= 'india india foxtrot kilo';
$x .= 'alpha delta delta';
$x .= 'hotel lima beta juliet kilo beta kilo';
echo strlen($x);
